#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/animation/Curve.h"

#include <QRect>
#include <QString>
#include <functional>

class QObject;
class QWidget;

namespace parvelo::ui {

class View;

struct Timing {
    Seconds duration{0};
    Curve curve = Curve::easeInOut();
    Seconds delay{0};
};

using AnimationStep = std::function<void(double value)>;

/// `finished` is false when the animation was superseded or stopped before its end.
using AnimationCompletion = std::function<void(bool finished)>;

/// Calls `step` with the progress, frame by frame on the shared clock, the last time with exactly 1.
///
/// An owner runs one animation per key: a new one supersedes the old, which stays where it was.
/// The animation dies with its owner, and then calls nothing, so both closures may capture the owner.
/// The completion never runs inside this call; with no duration and no delay the only step does.
void animate(QObject* owner, const QString& key, const Timing& timing, AnimationStep step,
             AnimationCompletion completion = {});

/// As `animate`, with `step` given the values between `from` and `to`: a height, a margin, an angle.
void animateValue(QObject* owner, const QString& key, double from, double to, const Timing& timing, AnimationStep step,
                  AnimationCompletion completion = {});

/// The keys of the two animations below.
inline const QString alphaAnimationKey = QStringLiteral("alpha");
inline const QString geometryAnimationKey = QStringLiteral("geometry");

void animateAlpha(View* view, double to, const Timing& timing, AnimationCompletion completion = {});

/// For a widget that no layout manages.
void animateGeometry(QWidget* widget, const QRect& to, const Timing& timing, AnimationCompletion completion = {});

/// Leaves the animation where it is. Its completion runs soon afterwards, with false.
void stopAnimation(QObject* owner, const QString& key);

/// Drops the animations of an object and of all its descendants without calling their completions.
void discardAnimations(QObject* root);

[[nodiscard]] bool isAnimating(const QObject* owner, const QString& key);

/// Whether any animation of the process has yet to call its completion.
[[nodiscard]] bool hasRunningAnimations();

[[nodiscard]] double interpolate(double from, double to, double progress);
[[nodiscard]] QRect interpolate(const QRect& from, const QRect& to, double progress);

} // namespace parvelo::ui
