#pragma once

#include <memory>

struct x509_store_st;

namespace parvelo::crypto {

/// The system's root certificates. They are read once, and again only when `SSL_CERT_FILE` or `SSL_CERT_DIR` has
/// changed or the file has been replaced.
[[nodiscard]] std::shared_ptr<x509_store_st> systemRoots();

} // namespace parvelo::crypto
