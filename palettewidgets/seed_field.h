#pragma once

#include <QLineEdit>

#include <cstdint>
#include <optional>

namespace sfumatrix {

// A seed: any whole number 0..18446744073709551615, typed or set.
class SeedField : public QLineEdit {
    Q_OBJECT
public:
    explicit SeedField(QWidget* parent = nullptr);

    // Nothing while the field is empty.
    std::optional<std::uint64_t> seed() const;
    void setSeed(std::uint64_t seed);

signals:
    // A whole seed was typed or set.
    void seedChanged(std::uint64_t seed);
};

// A fresh seed from the system's random source.
std::uint64_t FreshSeed();

} // namespace sfumatrix
