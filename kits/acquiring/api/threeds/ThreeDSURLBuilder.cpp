/*
 * Appends a path to the stored base address; return addresses and callback checks both come from
 * here, so they agree.
 */
#include "kits/acquiring/api/threeds/ThreeDSURLBuilder.h"

#include "platform/core/Url.h"

#include <utility>

namespace parvelo::acquiring {

ThreeDSURLBuilder::ThreeDSURLBuilder(QUrl baseURL)
    : m_baseURL(std::move(baseURL))
{
}

QUrl ThreeDSURLBuilder::url(const QString& path) const
{
    return appendingPathComponent(m_baseURL, path);
}

} // namespace parvelo::acquiring
