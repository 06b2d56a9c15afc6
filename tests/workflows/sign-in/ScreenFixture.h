#pragma once

#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/form/contract/SmartFormDataSource.h"
#include "tests/support/flow/FlowFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <variant>
#include <vector>

namespace parvelo {

/// A customer's view of the sign-in and scoring screens, and of what they send.
class ScreenFixture : public test::FlowFixture {
protected:
    /// The field in that row of the top screen's form.
    [[nodiscard]] std::shared_ptr<fields::ISmartFieldModule> field(std::size_t row) const
    {
        const auto& form = dynamic_cast<fields::SmartFormDataSource&>(*host.topViewController());
        return form.layoutModules().at(row).modules.front();
    }

    void click(const QString& nameOrText)
    {
        settle();
        host.click(nameOrText);
        settle();
    }

    /// Replaces the text of the input that is being edited.
    void retype(const QString& text)
    {
        host.press(Qt::Key_A, Qt::ControlModifier);
        host.press(Qt::Key_Backspace);
        host.type(text);
        settle();
    }

    void edit(std::size_t row)
    {
        host.click(field(row)->view());
        settle();
    }

    void swipeAway()
    {
        settle();
        const QPoint barCentre = host.frameOf(host.topViewController()->navigationItem().titleView()).center();
        host.drag(barCentre, {0, 600});
        settle();
    }

    void settle()
    {
        test::finishAnimations();
        time.advance(Seconds::zero());
        test::runMainLoop();
    }

    /// Waits until the widget is there and shows more than one colour. It may still be moving or growing.
    [[nodiscard]] bool waitForInkIn(const std::function<QWidget*()>& find)
    {
        return waitFor([&] {
            const QWidget* widget = find();
            const QRect area = widget ? host.frameOf(widget) & host.widget()->rect() : QRect();
            if (area.isEmpty()) {
                return false;
            }
            const QImage picture = host.widget()->grab(area).toImage();
            QImage blank = picture;
            blank.fill(picture.pixelColor(0, 0));
            return picture != blank;
        });
    }

    [[nodiscard]] std::size_t backendCalls(const QString& path) const
    {
        return sandbox.requests("backend", path).size();
    }

    /// A bare answer about the first order, with some more members.
    [[nodiscard]] static QByteArray orderAnswer(const QString& stage, QJsonObject members = {})
    {
        members.insert("app_id", "order-1");
        members.insert("stage", stage);
        members.insert("terminal", "terminal");
        members.insert("publicKey", "key");
        members.insert("cards", QJsonArray());
        members.insert("values", QJsonObject());
        if (!members.contains("paymentInfo")) {
            members.insert("paymentInfo", QJsonArray());
        }
        return QJsonDocument(members).toJson();
    }

    /// Waits for an analytics event of that name, and gives the properties of the last one.
    [[nodiscard]] QJsonObject analyticsEvent(const QString& name)
    {
        const auto found = events(name);
        return found.empty() ? QJsonObject() : found.back();
    }

    /// Waits for the coordinator's one result; none unless that is a `Case`.
    template <class Case, class Result>
    [[nodiscard]] std::optional<Case> resultAs(const std::shared_ptr<std::vector<std::optional<Result>>>& results)
    {
        EXPECT_TRUE(waitFor([&] { return !results->empty(); })) << host.texts().join(" | ").toStdString();
        EXPECT_EQ(results->size(), 1U);
        const auto* value = results->empty() || !results->front() ? nullptr : std::get_if<Case>(&*results->front());
        return value ? std::optional(*value) : std::nullopt;
    }
};

} // namespace parvelo
