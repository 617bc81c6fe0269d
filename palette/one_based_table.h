#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace sfumatrix {

// A fixed table whose slots are numbered 1..Size, as the palette tables are
// everywhere in the program. Every access is checked: a slot number outside
// 1..Size throws instead of touching memory that is not the table's.
template <typename T, int Size>
class OneBasedTable {
public:
    static constexpr int size() { return Size; }

    T& at(int number) { return slots_[indexOf(number)]; }
    const T& at(int number) const { return slots_[indexOf(number)]; }
    T& operator()(int number) { return at(number); }
    const T& operator()(int number) const { return at(number); }

    void fill(const T& value) { slots_.fill(value); }

    // Raw view, slot 1 first, for code that walks the whole table.
    const T* data() const { return slots_.data(); }
    T* data() { return slots_.data(); }

    friend bool operator==(const OneBasedTable&, const OneBasedTable&) = default;

private:
    static std::size_t indexOf(int number)
    {
        if (number < 1 || number > Size)
            throw std::out_of_range("slot " + std::to_string(number)
                                    + " outside 1.." + std::to_string(Size));
        return static_cast<std::size_t>(number - 1);
    }

    std::array<T, Size> slots_{};
};

} // namespace sfumatrix
