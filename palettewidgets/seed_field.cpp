#include "seed_field.h"

#include <QRandomGenerator>
#include <QValidator>

namespace sfumatrix {

namespace {

// Digits only, and no more than 64 bits hold.
class Unsigned64Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Intermediate;
        for (const QChar c : input)
            if (c < u'0' || c > u'9')
                return Invalid;
        bool fits = false;
        input.toULongLong(&fits);
        return fits ? Acceptable : Invalid;
    }
};

} // namespace

SeedField::SeedField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new Unsigned64Validator(this));
    setMaxLength(20);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (const std::optional<std::uint64_t> typed = seed())
            emit seedChanged(*typed);
    });
}

std::optional<std::uint64_t> SeedField::seed() const
{
    bool fits = false;
    const qulonglong value = text().toULongLong(&fits);
    if (!fits)
        return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

void SeedField::setSeed(std::uint64_t seed) { setText(QString::number(static_cast<qulonglong>(seed))); }

std::uint64_t FreshSeed() { return QRandomGenerator::system()->generate64(); }

} // namespace sfumatrix
