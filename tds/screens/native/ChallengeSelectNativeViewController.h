#pragma once

#include "tds/screens/controls/OptionList.h"
#include "tds/screens/native/ChallengeNativeViewController.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace parvelo::tds {

/// What the two select screens share: a list of options and the button that sends the choice.
class ChallengeSelectNativeViewController : public ChallengeNativeViewController {
public:
    [[nodiscard]] QStringList checkedKeys() const { return m_tableView->checkedKeys(); }
    void setCheckedKeys(const QStringList& keys) { m_tableView->setCheckedKeys(keys); }

protected:
    ChallengeSelectNativeViewController(SceneMetrics metrics, ChallengeSelectButton::Style style);

    /// What is sent for the checked options; none sends nothing.
    [[nodiscard]] virtual std::optional<QString> answerFor(const QStringList& checkedKeys) const = 0;

    [[nodiscard]] Result<void> applyNextButtonCustomization(const UiCustomization& customization);

private:
    [[nodiscard]] virtual int rowHeight() const;
    void buildInput() final;
    void fillInput(const CRes& cRes) final;
    void processSelection();

    ChallengeSelectButton::Style m_style;
    OptionList* m_tableView = nullptr;
    ChallengeButton* m_nextButton = nullptr;
};

} // namespace parvelo::tds
