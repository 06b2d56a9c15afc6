/*
 * Lays out a fixed square for a loader beside a title that takes the spare width, and passes start
 * and stop on to the loader that the configured function gives. Until `configure` supplies that
 * function, both calls do nothing.
 */
#include "kits/design/spinners/LoaderTitleView.h"

#include <QHBoxLayout>

namespace parvelo::design {

namespace {

constexpr int margin = 3;
constexpr int loaderSide = 34;
constexpr int titleSpacing = 15;

} // namespace

LoaderTitleView::LoaderTitleView(QWidget* parent)
    : View(parent)
    , m_loaderHolderView(new ui::View(this))
    , m_titleLabelView(new ui::Label(this))
{
    m_loaderHolderView->setFixedSize(loaderSide, loaderSide);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(margin, margin, margin, margin);
    row->setSpacing(titleSpacing);
    // The top alignment keeps the square in place when the title grows taller than it.
    row->addWidget(m_loaderHolderView, 0, Qt::AlignTop);
    row->addWidget(m_titleLabelView, 1);
}

void LoaderTitleView::configure(const Configuration& configuration)
{
    configuration.title.applyTo(*m_titleLabelView);
    m_getLoaderAnimatable = configuration.getLoaderAnimatable;
}

void LoaderTitleView::startAnimating()
{
    if (Animatable* animatable = loader()) {
        animatable->startAnimating();
    }
}

void LoaderTitleView::stopAnimating()
{
    if (Animatable* animatable = loader()) {
        animatable->stopAnimating();
    }
}

Animatable* LoaderTitleView::loader() const
{
    // Asked anew on each call and not kept, so the function may give another loader, or null, the
    // next time.
    return m_getLoaderAnimatable ? m_getLoaderAnimatable() : nullptr;
}

} // namespace parvelo::design
