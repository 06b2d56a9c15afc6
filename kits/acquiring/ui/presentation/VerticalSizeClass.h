#pragma once

#include <QSize>

namespace parvelo::acquiring {

enum class VerticalSizeClass { regular, compact };

/// A screen that is wider than it is high is short of height.
[[nodiscard]] constexpr VerticalSizeClass verticalSizeClassOf(QSize screen)
{
    return screen.width() > screen.height() ? VerticalSizeClass::compact : VerticalSizeClass::regular;
}

/// An input accessory view whose layout depends on the height available.
class ViewSizeDependenceUITraitCollectionSize {
public:
    virtual ~ViewSizeDependenceUITraitCollectionSize() = default;

    virtual void updateLayout(VerticalSizeClass sizeClass) = 0;
};

} // namespace parvelo::acquiring
