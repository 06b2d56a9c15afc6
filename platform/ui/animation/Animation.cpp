/*
 * Starts, stops and looks up animations, each of which is a `RunningAnimation` child of its owner,
 * found by key. The value, alpha and geometry variants only wrap the step and end in `animate`, so
 * they share its rule of one animation per key.
 */
#include "platform/ui/animation/Animation.h"

#include "platform/ui/animation/RunningAnimation.h"
#include "platform/ui/controls/View.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace parvelo::ui {

void animate(QObject* owner, const QString& key, const Timing& timing, AnimationStep step,
             AnimationCompletion completion)
{
    // Must come before the new one is made, or the lookup by key could find and stop that instead.
    // The old completion still runs later, with false.
    stopAnimation(owner, key);
    auto* animation = new RunningAnimation(owner, key, timing, std::move(step), std::move(completion));
    animation->start();
}

void animateValue(QObject* owner, const QString& key, double from, double to, const Timing& timing, AnimationStep step,
                  AnimationCompletion completion)
{
    auto valueStep = [from, to, step = std::move(step)](double progress) { step(interpolate(from, to, progress)); };
    animate(owner, key, timing, std::move(valueStep), std::move(completion));
}

void animateAlpha(View* view, double to, const Timing& timing, AnimationCompletion completion)
{
    // A spring overshoots, so its values can leave the range of an alpha.
    const auto step = [view](double alpha) { view->setAlpha(std::clamp(alpha, 0.0, 1.0)); };
    // Starts from the present alpha, so a fade that supersedes another goes on without a jump.
    animateValue(view, alphaAnimationKey, view->alpha(), to, timing, step, std::move(completion));
}

void animateGeometry(QWidget* widget, const QRect& to, const Timing& timing, AnimationCompletion completion)
{
    const auto step = [widget, from = widget->geometry(), to](double progress) {
        widget->setGeometry(interpolate(from, to, progress));
    };
    animate(widget, geometryAnimationKey, timing, step, std::move(completion));
}

void stopAnimation(QObject* owner, const QString& key)
{
    if (RunningAnimation* animation = RunningAnimation::find(owner, key))
        animation->stop();
}

void discardAnimations(QObject* root)
{
    // Deleting one animation releases its closures, and with them perhaps the owner of another.
    std::vector<QPointer<QObject>> animations;
    for (QObject* descendant : root->findChildren<QObject*>()) {
        if (dynamic_cast<RunningAnimation*>(descendant))
            animations.emplace_back(descendant);
    }
    // Includes animations already stopped that still wait to report. One deleted along with an
    // earlier one has left a null pointer, and deleting null does nothing.
    for (const QPointer<QObject>& animation : animations)
        delete animation.data();
}

// False as soon as the animation is stopped, though `hasRunningAnimations` still counts it until
// it is deleted.
bool isAnimating(const QObject* owner, const QString& key)
{
    return RunningAnimation::find(owner, key) != nullptr;
}

bool hasRunningAnimations()
{
    return RunningAnimation::count() > 0;
}

double interpolate(double from, double to, double progress)
{
    return std::lerp(from, to, progress);
}

QRect interpolate(const QRect& from, const QRect& to, double progress)
{
    const auto between = [progress](int start, int end) { return qRound(interpolate(start, end, progress)); };
    const QPoint topLeft(between(from.left(), to.left()), between(from.top(), to.top()));
    // A pure move keeps its size exact, whatever the rounding.
    if (from.size() == to.size())
        return {topLeft, to.size()};
    // Edges move separately, so one that both rectangles share stays still: with the bottom at 599
    // in both and the top going from 400 to 200, halfway gives 300 and 599.
    return {topLeft, QPoint(between(from.right(), to.right()), between(from.bottom(), to.bottom()))};
}

} // namespace parvelo::ui
