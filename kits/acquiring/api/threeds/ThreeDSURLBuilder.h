#pragma once

#include <QString>
#include <QUrl>

namespace parvelo::acquiring {

/// Where the issuer's pages return to the acquiring API.
namespace ThreeDSPath {
inline constexpr char confirmationV1[] = "rest/Submit3DSAuthorization";
inline constexpr char confirmationV2[] = "v2/Submit3DSAuthorizationV2";
inline constexpr char methodNotification[] = "v2/Complete3DSMethodv2";
} // namespace ThreeDSPath

class ThreeDSURLBuilder {
public:
    explicit ThreeDSURLBuilder(QUrl baseURL);

    /// The absolute address of one of the `ThreeDSPath`s.
    [[nodiscard]] QUrl url(const QString& path) const;

private:
    QUrl m_baseURL;
};

} // namespace parvelo::acquiring
