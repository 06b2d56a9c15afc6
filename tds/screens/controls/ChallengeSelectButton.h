#pragma once

#include "platform/ui/controls/Button.h"

#include <QString>

namespace parvelo::tds {

/// One option of a select screen.
class ChallengeSelectButton final : public ui::Button {
public:
    enum class Style { radio, checkbox };

    ChallengeSelectButton(Style style, QString key, const QString& title);

    /// What the ACS is sent for this option.
    [[nodiscard]] const QString& key() const { return m_key; }

    [[nodiscard]] bool isChecked() const { return isSelected(); }
    void setChecked(bool checked);

    [[nodiscard]] int heightForWidth(int width) const override;

private:
    Style m_style;
    QString m_key;
};

} // namespace parvelo::tds
