#pragma once

#include "kits/design/card-field/BRMCardInfo.h"
#include "kits/design/editing/BRMMaskEditor.h"
#include "platform/ui/text/TextInput.h"

#include <QString>
#include <memory>

namespace parvelo::design {

/// Puts the edits of a card field's inputs through their masks. Of what is typed or pasted only the ASCII digits
/// count: the masks alone would also take "*", and a number with one passes every check as a saved card's.
class CardInputFormatter {
public:
    explicit CardInputFormatter(std::shared_ptr<const BRMCardInfo> cardInfo);

    /// The mask of the number entered so far.
    [[nodiscard]] QString cardNumberMask() const;
    [[nodiscard]] QString formatNumber(const QString& number) const;

    /// Answers for `TextInputDelegate::shouldChange`.
    bool shouldChangeNumber(ui::TextInput& input, ui::TextRange range, const QString& replacement) const;
    bool shouldChangeDate(ui::TextInput& input, ui::TextRange range, const QString& replacement) const;
    bool shouldChangeCvc(ui::TextInput& input, ui::TextRange range, const QString& replacement) const;

    QString cvcMask;

private:
    bool editDigits(ui::TextInput& input, ui::TextRange range, const QString& replacement, const QString& currentMask,
                    const QString& newMask) const;

    std::shared_ptr<const BRMCardInfo> m_cardInfo;
    BRMMaskEditor m_maskEditor;
};

} // namespace parvelo::design
