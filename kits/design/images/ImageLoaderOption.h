/*
 * Gives each wish about size, scale, headers, timeout and caching a struct of its own and joins
 * them in one variant, so that a single list can mix them and a reader can tell them apart by
 * type.
 */
#pragma once

#include "platform/core/time/Seconds.h"
#include "platform/ui/controls/ImageView.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <variant>

namespace parvelo::design {

namespace image_loader_option {

struct Resize {
    QSize size;
    ui::ContentMode contentMode;
};

// Has the same fields as `Resize`; only the separate type tells which unit is meant.
struct ResizeInPixels {
    QSize size;
    ui::ContentMode contentMode;
};

struct ScaleFactor {
    double value;
};

struct HttpHeaders {
    QMap<QString, QString> headers;
};

struct CustomTimeoutLoader {
    Seconds timeInterval;
};

struct DiskCacheExpiration {
    int days;
};

struct DiskCacheRenewal {
    bool needToExtend;
};

// These three carry no data: being in the list is all they say.
struct ForceRefresh {};
struct OnlyFromCache {};
struct LoadDiskFileSynchronously {};

using Any = std::variant<Resize, ResizeInPixels, ScaleFactor, HttpHeaders, CustomTimeoutLoader, DiskCacheExpiration,
                         DiskCacheRenewal, ForceRefresh, OnlyFromCache, LoadDiskFileSynchronously>;

} // namespace image_loader_option

/// A wish that a resolver carries for its image loader.
using ImageLoaderOption = image_loader_option::Any;

} // namespace parvelo::design
