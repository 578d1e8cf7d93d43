#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace skewer {

// Hands over each packet of an Ogg file that holds one stream, and returns the stream's last granule position.
// Nothing when the file is not Ogg, is cut short, or has a page that is lost or fails its checksum.
std::optional<std::int64_t> ReadOggPackets(std::string_view file,
                                           const std::function<void(std::string_view)>& onPacket);

}  // namespace skewer
