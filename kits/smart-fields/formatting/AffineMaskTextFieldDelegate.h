#pragma once

#include "platform/ui/text/MaskedTextFieldDelegate.h"

#include <QString>
#include <QStringList>

namespace parvelo::fields {

/// Lets one field accept several formats: each change takes the one that fits the new text best. The primary format
/// wins a tie, and among the others the earlier one.
class AffineMaskTextFieldDelegate : public ui::MaskedTextFieldDelegate {
public:
    explicit AffineMaskTextFieldDelegate(const QString& primaryFormat);

    [[nodiscard]] const QStringList& affineFormats() const { return m_affineFormats; }
    /// A format that does not compile is a programming error.
    void setAffineFormats(QStringList formats);

    [[nodiscard]] QString debugDescription() const;

protected:
    [[nodiscard]] ui::Mask pickMask(const ui::CaretString& text, bool autocomplete) const override;

private:
    QStringList m_affineFormats;
};

} // namespace parvelo::fields
