#pragma once

#include "kits/smart-fields/formatting/CharacterSet.h"
#include "kits/smart-fields/formatting/conversion/TextSmartFieldDataConverterBase.h"
#include "platform/core/text/Graphemes.h"

#include <QString>
#include <map>
#include <optional>
#include <utility>

namespace parvelo::fields {

/// Reads a licence plate, in which Latin letters may stand for the Russian ones that they look like.
template <ITextConvertable Model>
class LicensePlateSmartFieldDataConverterBase : public TextSmartFieldDataConverterBase<Model> {
public:
    LicensePlateSmartFieldDataConverterBase(bool shouldRemoveWhitespaces,
                                            std::map<QString, QString> englishRussianPairs,
                                            CharacterSet replaceableCharacters)
        : m_shouldRemoveWhitespaces(shouldRemoveWhitespaces)
        , m_englishRussianPairs(std::move(englishRussianPairs))
        , m_replaceableCharacters(std::move(replaceableCharacters))
    {
    }

    [[nodiscard]] std::optional<Model> convertToModel(const QString& text) const override
    {
        QString plate = normalize(text);
        if (m_shouldRemoveWhitespaces) {
            plate.removeIf([](QChar character) { return character.isSpace(); });
        }
        return valueFromText<Model>(plate);
    }

    /// Replaces letter after letter, each wherever it occurs, up to the first replaceable one that has no pair.
    [[nodiscard]] virtual QString normalize(QString text) const
    {
        // Each pair serves once, so that pairs which lead back to one another cannot loop.
        auto unusedPairs = m_englishRussianPairs;
        while (const auto pair = unusedPairs.extract(firstReplaceable(text))) {
            text.replace(pair.key(), pair.mapped());
        }
        return text;
    }

private:
    [[nodiscard]] QString firstReplaceable(const QString& text) const
    {
        return graphemePrefix(m_replaceableCharacters.filter(text), 1);
    }

    bool m_shouldRemoveWhitespaces;
    std::map<QString, QString> m_englishRussianPairs;
    CharacterSet m_replaceableCharacters;
};

} // namespace parvelo::fields
