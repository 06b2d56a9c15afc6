#pragma once

#include "kits/design/labels/LabelConfiguration.h"
#include "kits/design/spinners/Animatable.h"
#include "platform/ui/controls/Label.h"

#include <functional>

namespace parvelo::design {

/// A place for a loader with a title beside it.
class LoaderTitleView : public ui::View, public Animatable {
public:
    struct Configuration {
        LabelConfiguration title;
        /// Gives the loader to start and stop, if there is one.
        std::function<Animatable*()> getLoaderAnimatable;
    };

    explicit LoaderTitleView(QWidget* parent = nullptr);

    [[nodiscard]] ui::View* loaderHolderView() const { return m_loaderHolderView; }
    [[nodiscard]] ui::Label* titleLabelView() const { return m_titleLabelView; }

    void configure(const Configuration& configuration);

    void startAnimating() override;
    void stopAnimating() override;

private:
    [[nodiscard]] Animatable* loader() const;

    ui::View* m_loaderHolderView;
    ui::Label* m_titleLabelView;
    std::function<Animatable*()> m_getLoaderAnimatable;
};

} // namespace parvelo::design
