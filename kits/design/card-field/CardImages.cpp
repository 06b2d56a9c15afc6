/*
 * Finds card images by name in one bundle and maps a card type to its mark.
 */
#include "kits/design/card-field/CardImages.h"

namespace parvelo::design {

std::optional<ui::Image> cardImage(const QString& name)
{
    return ui::Image::named(name, QStringLiteral("BRMCFImages"));
}

std::optional<ui::Image> paymentSystemImage(BRMCardType type)
{
    switch (type) {
    case BRMCardType::masterCardAlternate:
    case BRMCardType::masterCard: return cardImage(QStringLiteral("brm_psIconMastercard"));
    case BRMCardType::visa: return cardImage(QStringLiteral("brm_psIconVisa"));
    case BRMCardType::maestro: return cardImage(QStringLiteral("brm_psIconMaestro"));
    case BRMCardType::mir: return cardImage(QStringLiteral("brm_psIconMIR"));
    // Both types give no image, so the icons view shows no mark. Without a default label,
    // compilers can warn about an unhandled new type.
    case BRMCardType::unknown:
    case BRMCardType::undetermined: break;
    }
    return std::nullopt;
}

} // namespace parvelo::design
