#pragma once

#include "platform/core/encoding/Base64.h"
#include "platform/ui/application/ApplicationActivity.h"
#include "tds/screens/ChallengePresentation.h"
#include "tests/support/Failures.h"
#include "tests/support/HostWindow.h"
#include "tests/support/ManualTime.h"
#include "tests/support/Wait.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace parvelo::tds {

/// Writes down what the screens ask of their transaction.
struct RecordedActions : ICardholderActions {
    QStringList calls;

    void sendChallengeData(const QString& data) override { calls << "data:" + data; }
    void resendChallenge() override { calls << "resend"; }
    void sendOobContinue() override { calls << "continue"; }
    void sendHtmlChallengeData(const QString& formData) override { calls << "html:" + formData; }
    void sendCancel() override { calls << "cancel"; }
    void endWithRuntimeError(const QString& message) override { calls << "error:" + message; }
};

/// The real screens in a host's window, without a transaction or an ACS behind them.
class ScreensFixture : public testing::Test {
protected:
    static CRes native(const QString& uiType, const QString& text = "Мы отправили код на номер +7 900 ***-**-01.")
    {
        return {.acsUiType = uiType,
                .challengeInfoHeader = "Подтвердите покупку",
                .challengeInfoLabel = "Код из СМС",
                .challengeInfoText = text,
                .challengeSelectInfo = CRes::SelectInfo{{{"a", "А"}}, {{"b", "Б"}}, {{"c", "В"}}},
                .expandInfoLabel = "Нужна помощь?",
                .expandInfoText = "Позвоните в банк.",
                .resendInformationLabel = "Отправить ещё раз",
                .whyInfoLabel = "Зачем это нужно?",
                .whyInfoText = "Так банк защищает ваши деньги."};
    }

    static CRes html(const QString& page) { return {.acsHTML = encodeBase64Url(page.toUtf8()), .acsUiType = "05"}; }

    /// These two give the failure's description, or nothing.
    [[nodiscard]] QString present(const CRes& cRes)
    {
        if (presentation) {
            presentation->dismiss();
            settle();
        }
        presentation = std::make_unique<ChallengePresentation>(ChallengeAppearance{look, constraints, spinnerProducer});
        return outcomeOf(presentation->presentChallengeRoot(cRes, {}, actions));
    }

    [[nodiscard]] QString showNext(const CRes& cRes) { return outcomeOf(presentation->showNextChallengeScreen(cRes)); }

    QString outcomeOf(const Result<void>& result)
    {
        settle();
        return result ? QString() : result.error().localizedDescription();
    }

    /// A native screen is laid out over as many turns of the main queue as its texts take, and shown on the turn that
    /// finds it whole: once no queue has work left, no screen is on its way.
    static void settle()
    {
        test::require(test::runUntilQueuesIdle(), "The queues still had work: a screen may still be on its way");
        test::finishAnimations();
    }

    void turnDevice()
    {
        host.resize(host.widget()->size().transposed());
        settle();
    }

    void leaveAndReturn()
    {
        activity->setActive(false);
        activity->setActive(true);
        settle();
    }

    QRect frame(const QString& name) const
    {
        const QWidget* widget = host.find(name);
        return widget ? host.frameOf(widget) : QRect();
    }

    test::ManualTime time;
    std::shared_ptr<ui::ApplicationActivity> activity = std::make_shared<ui::ApplicationActivity>();
    Subscription activityOverride = ui::ApplicationActivity::current().scopedOverride(activity);
    test::HostWindow host;
    std::shared_ptr<UiCustomization> look = std::make_shared<UiCustomization>();
    std::shared_ptr<UiCustomizationConstraints> constraints;
    std::shared_ptr<SpinnerProducerProtocol> spinnerProducer;
    std::shared_ptr<RecordedActions> actions = std::make_shared<RecordedActions>();
    std::unique_ptr<ChallengePresentation> presentation;
};

} // namespace parvelo::tds
