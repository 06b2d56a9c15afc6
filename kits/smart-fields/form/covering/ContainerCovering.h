#pragma once

#include "platform/ui/drawing/Color.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace parvelo::fields {

struct CoverOptions {
    /// Left free, like every view that is marked `design::Uncoverable`; those beneath a cover show through it and take
    /// presses.
    QList<QPointer<QWidget>> uncoverableViews;
    /// Dimmed although marked `design::Uncoverable`: what belongs to another field than the initiator.
    QList<QPointer<QWidget>> coveredViews;
    bool animated = false;
    ui::Color color;
    /// Runs, on a later turn of the main queue, after a press on a cover outside the form. Covers inside a form let
    /// presses through, so that the customer can go straight to another field.
    std::function<void()> handler;
};

/// Dims everything inside `root` except `initiator`. Does nothing when that is not inside the root.
void cover(QWidget& initiator, QWidget& root, const CoverOptions& options);

/// Takes away the covers that were made for `initiator`.
void uncover(const QWidget& initiator, QWidget& root, bool animated);

} // namespace parvelo::fields
