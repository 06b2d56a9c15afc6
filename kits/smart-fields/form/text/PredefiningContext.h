#pragma once

#include <QString>
#include <utility>

namespace parvelo::fields {

/// The prefix that an empty field shows while it is edited.
class Predifinable {
public:
    virtual ~Predifinable() = default;

    [[nodiscard]] virtual QString predefinedText() const = 0;
};

class PredefiningContext final : public Predifinable {
public:
    explicit PredefiningContext(QString predefinedText)
        : m_predefinedText(std::move(predefinedText))
    {
    }

    [[nodiscard]] QString predefinedText() const override { return m_predefinedText; }

private:
    QString m_predefinedText;
};

} // namespace parvelo::fields
