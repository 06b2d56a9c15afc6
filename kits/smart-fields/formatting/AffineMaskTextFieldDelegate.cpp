/*
 * Chooses, at each change of the text, the mask with the highest affinity among the primary format
 * and the affine ones.
 */
#include "kits/smart-fields/formatting/AffineMaskTextFieldDelegate.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace parvelo::fields {

AffineMaskTextFieldDelegate::AffineMaskTextFieldDelegate(const QString& primaryFormat)
    : MaskedTextFieldDelegate(primaryFormat)
{
    setAutocomplete(false);
}

void AffineMaskTextFieldDelegate::setAffineFormats(QStringList formats)
{
    m_affineFormats = std::move(formats);
}

QString AffineMaskTextFieldDelegate::debugDescription() const
{
    return (QStringList{maskFormat()} + m_affineFormats).join('\n');
}

ui::Mask AffineMaskTextFieldDelegate::pickMask(const ui::CaretString& text, bool autocomplete) const
{
    std::vector candidates{primaryMask()};
    for (const QString& format : m_affineFormats) {
        candidates.push_back(ui::Mask::of(format));
    }
    const auto affinity = [&](const ui::Mask& mask) { return mask.apply(text, autocomplete).affinity; };
    // max_element returns the first of equal maxima, so the order of the candidates settles ties:
    // with affinities 3, 5 and 5 the second mask is taken. The primary mask keeps the list from
    // being empty.
    return *std::ranges::max_element(candidates, {}, affinity);
}

} // namespace parvelo::fields
