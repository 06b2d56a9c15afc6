#include "tests/support/Sandbox.h"

#include "tests/support/SandboxProcess.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace parvelo::test {
namespace {

/// One for the process, since the system's roots are read only once.
QString sandboxFolder()
{
    // Created on the first call and removed, with its contents, when the process exits normally.
    static const QTemporaryDir folder(QDir::temp().filePath("parvelo-sandbox"));
    return folder.path();
}

// The enumerator's number is the index, so the names must stay in the order of ServerCertificate.
// A value added there without a name here makes at() throw std::out_of_range.
QString wireName(ServerCertificate certificate)
{
    constexpr std::array names{"trusted", "otherKey", "wrongHost", "expired", "unknownRoot", "privateRoot", "forged"};
    return names.at(std::to_underlying(certificate));
}

QString wireName(SandboxRoot root)
{
    // Also indexed by number; `private_` has its underscore only because `private` is a C++
    // keyword.
    constexpr std::array names{"trusted", "private", "unknown"};
    return names.at(std::to_underlying(root));
}

QString wireName(Drop drop)
{
    constexpr std::array names{"never", "beforeHandling", "afterHandling", "midBody"};
    return names.at(std::to_underlying(drop));
}

// The parameter type converts any chrono duration to fractional seconds: 250 ms becomes 0.25.
double seconds(std::chrono::duration<double> duration)
{
    return duration.count();
}

// Headers become an array of pairs, not an object, which keeps their order and any repeated names.
QJsonArray encodeHeaders(const HeaderList& headers)
{
    QJsonArray encoded;
    for (const auto& [name, value] : headers)
        encoded.append(QJsonArray{name, value});

    // JSON is the default content type, added only if the script sets none. Header names ignore
    // case, so a script's "content-type" is enough to prevent a second one.
    const auto isContentType = [](const auto& header) { return header.first.toLower() == "content-type"; };
    if (std::ranges::none_of(headers, isContentType))
        encoded.append(QJsonArray{"Content-Type", "application/json"});
    return encoded;
}

// A field that is absent from the JSON comes out as an empty string, an empty list or 0, not as an
// error.
RecordedRequest decodeRequest(const QJsonValue& json)
{
    HeaderList headers;
    for (const QJsonValue header : json["headers"].toArray())
        headers.emplace_back(header[0].toString(), header[1].toString());
    return {
        .method = json["method"].toString(),
        .path = json["path"].toString(),
        .query = json["query"].toString(),
        .headers = std::move(headers),
        .body = QByteArray::fromBase64(json["body"].toString().toLatin1()),
        .status = json["status"].toInt(),
        .refusal = json["refusal"].toString(),
    };
}

} // namespace

Sandbox::Sandbox()
    : m_process(std::make_unique<SandboxProcess>(sandboxFolder()))
{
    const QJsonValue description = m_process->run("describe");
    m_origins = description["origins"].toObject();

    const QString trustFile = description["trustFile"].toString();
    // OpenSSL takes its roots from the file that this variable names. As they are read only once,
    // a sandbox has to exist before the first TLS use in the process. A variable that already has
    // the right value is not written again.
    if (qEnvironmentVariable("SSL_CERT_FILE") != trustFile)
        qputenv("SSL_CERT_FILE", trustFile.toUtf8());
}

// Defined here because the header only declares SandboxProcess, and unique_ptr needs the complete
// type to delete it.
Sandbox::~Sandbox() = default;

QString Sandbox::url(const QString& service, const QString& path) const
{
    // Without this check an unknown service would give an empty origin, and the path alone would
    // pass for an address.
    if (!m_origins.contains(service))
        throw std::invalid_argument("No service is named " + service.toStdString());
    return m_origins[service].toString() + path;
}

QString Sandbox::host(const QString& service) const
{
    // An unknown service throws here too, through url().
    return QUrl(url(service)).host();
}

QJsonObject Sandbox::settings() const
{
    return m_process->run("settings").toObject();
}

QString Sandbox::settingsFile() const
{
    return m_process->run("write_settings").toString();
}

std::vector<RecordedRequest> Sandbox::requests(const QString& service, const QString& path) const
{
    std::vector<RecordedRequest> requests;
    for (const QJsonValue json : m_process->run("requests", {{"service", service}}).toArray()) {
        // The command returns all requests of the service and the path is matched here, still
        // encoded and without the query: "/pay" matches "/v1/pay". An empty path matches
        // everything.
        if (path.isEmpty() || json["path"].toString().endsWith(path))
            requests.push_back(decodeRequest(json));
    }
    return requests;
}

bool Sandbox::waitForRequests(const QString& service, const QString& path, std::size_t count) const
{
    // Each check fetches the list anew, and more requests than asked for also satisfy it. A test
    // that needs an exact number must count requests() itself.
    return waitUntil([&] { return requests(service, path).size() >= count; });
}

QStringList Sandbox::refusals() const
{
    return m_process->run("refusals").toVariant().toStringList();
}

Traffic Sandbox::traffic(const QString& service) const
{
    const QJsonValue json = m_process->run("traffic", {{"service", service}});
    // The byte count is read as a 64-bit integer, since it may outgrow an int.
    return {
        .connections = json["connections"].toInt(),
        .handshakes = json["handshakes"].toInt(),
        .receivedBytes = json["received_bytes"].toInteger(),
    };
}

// Translates the script for the command: durations as seconds, the drop by name and the body as
// Base64. The Latin-1 conversion loses nothing, as Base64 is plain ASCII.
void Sandbox::script(const QString& service, const SandboxScript& script)
{
    const QJsonObject arguments{
        {"service", service},
        {"method", script.method},
        {"path", script.path},
        {"status", script.status},
        {"headers", encodeHeaders(script.headers)},
        {"body", QString::fromLatin1(script.body.toBase64())},
        {"delay_seconds", seconds(script.delay)},
        {"trickle_seconds", seconds(script.trickle)},
        {"drop", wireName(script.drop)},
        {"held", script.held},
        {"late", script.late},
        {"times", script.times},
    };
    m_process->run("script", arguments);
}

void Sandbox::release(const QString& service)
{
    m_process->run("release", {{"service", service}});
}

void Sandbox::clearScripts(const QString& service)
{
    m_process->run("clear_scripts", {{"service", service}});
}

QJsonObject Sandbox::state(const QString& service) const
{
    return m_process->run("state", {{"service", service}}).toObject();
}

void Sandbox::setSwitch(const QString& service, const QString& name, const QJsonValue& value)
{
    m_process->run("set_switch", {{"service", service}, {"name", name}, {"value", value}});
}

QJsonValue Sandbox::call(const QString& service, const QString& action, const QJsonObject& arguments)
{
    // The action's own arguments are nested under one key, so their names cannot clash with
    // "service" or "action".
    return m_process->run("call", {{"service", service}, {"action", action}, {"arguments", arguments}});
}

void Sandbox::presentCertificate(const QString& service, ServerCertificate certificate)
{
    m_process->run("present", {{"service", service}, {"certificate", wireName(certificate)}});
}

QString Sandbox::pin(const QString& service, ServerCertificate certificate) const
{
    return m_process->run("pin", {{"service", service}, {"certificate", wireName(certificate)}}).toString();
}

QByteArray Sandbox::chainPem(const QString& service, ServerCertificate certificate) const
{
    // PEM is already text, so it needs no Base64 on the way.
    return m_process->run("chain", {{"service", service}, {"certificate", wireName(certificate)}}).toString().toUtf8();
}

QString Sandbox::rootPin(SandboxRoot root) const
{
    // The "root" command answers with both pin and certificate; this method and the next each take
    // one of them.
    return m_process->run("root", {{"root", wireName(root)}})["pin"].toString();
}

QByteArray Sandbox::rootPem(SandboxRoot root) const
{
    return m_process->run("root", {{"root", wireName(root)}})["pem"].toString().toUtf8();
}

} // namespace parvelo::test
