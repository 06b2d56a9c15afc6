/*
 * Maps a full name to a list of input texts and back by position: entry i belongs to component i
 * of the configured list. That list alone decides which parts are shown, read and in what order.
 */
#include "kits/smart-fields/formatting/name/FullNameDataCombiner.h"

#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <utility>

namespace parvelo::fields {

FullNameDataCombiner::FullNameDataCombiner(QString separator, std::vector<FullNameComponentType> components)
    : m_separator(std::move(separator))
    , m_components(std::move(components))
{
}

ComponentTexts FullNameDataCombiner::convertToRaw(const FullName& name) const
{
    ComponentTexts texts;
    for (const FullNameComponentType type : m_components) {
        texts.emplace_back(name.component(type));
    }
    return texts;
}

std::optional<FullName> FullNameDataCombiner::convertToModel(const ComponentTexts& texts) const
{
    // `textOfComponent` indexes the texts by a position in the components, so the sizes must agree
    // before it runs.
    if (texts.size() != m_components.size()) {
        return std::nullopt;
    }
    return FullName{
        .lastName = textOfComponent(FullNameComponentType::lastName, texts),
        .firstName = textOfComponent(FullNameComponentType::firstName, texts),
        .patronomyc = textOfComponent(FullNameComponentType::patronomyc, texts),
    };
}

QString FullNameDataCombiner::displayText(const FullName& name) const
{
    QStringList parts;
    for (const FullNameComponentType type : m_components) {
        // Skipping empty parts avoids doubled or trailing separators.
        if (const QString& part = name.component(type); !part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(m_separator);
}

// A component that has no input gives an empty string, so reading a name back drops that part. If
// a component is listed twice, its first input wins.
QString FullNameDataCombiner::textOfComponent(FullNameComponentType type, const ComponentTexts& texts) const
{
    const auto found = std::ranges::find(m_components, type);
    if (found == m_components.end()) {
        return {};
    }
    return texts[static_cast<std::size_t>(found - m_components.begin())].value_or(QString());
}

} // namespace parvelo::fields
