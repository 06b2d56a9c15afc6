/*
 * Creates events with their identity and time already set, and renders them as readable text. Uuid
 * and timestamp are taken in the constructor, so they tell when the event was made, not when it
 * was stored or sent.
 */
#include "kits/reliability/analytics/BasicEvent.h"

#include "platform/core/encoding/Uuid.h"
#include "platform/core/time/Clock.h"
#include "platform/core/time/Dates.h"

#include <utility>

namespace parvelo::reliability {

BasicEvent::BasicEvent(QString name, QString project, std::optional<QString> tag, std::set<QString> mask,
                       bool requiresProjectParameters, Json parameters)
    : name(std::move(name))
    , project(std::move(project))
    , uuid(makeUuidString())
    , tag(std::move(tag))
    , mask(std::move(mask))
    , timestamp(secondsSinceEpoch(Clock::current()->now()).count())
    , parameters(std::move(parameters))
    , requiresProjectParameters(requiresProjectParameters)
{
}

BasicEvent BasicEvent::telemetry(QString name, QString tag, Json parameters)
{
    // The empty braces are the mask, and `projectParameters` stays unset.
    return {std::move(name), telemetryProject, std::move(tag), {}, false, std::move(parameters)};
}

QString BasicEvent::description() const
{
    // The tag part vanishes when there is no tag: name "open" with tag "ui" gives "📐 open #ui",
    // without it "📐 open".
    const QString tagPart = tag ? " #" + *tag : QString();
    return "📐 " + name + tagPart + '\n' + QString::fromUtf8(parameters.serialize({.pretty = true}));
}

} // namespace parvelo::reliability
