/*
 * Feeds a whole file to libogg from memory and walks its pages, passing on each packet as it is
 * completed. Packets may have been handed over before a failure, so a caller must drop them when
 * nothing is returned.
 */
#include "platform/audio/ogg_file.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <memory>

namespace skewer {

std::optional<std::int64_t> ReadOggPackets(std::string_view file,
                                           const std::function<void(std::string_view)>& onPacket) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const std::unique_ptr<ogg_sync_state, decltype(&ogg_sync_clear)> clearSync(&sync, ogg_sync_clear);
  const auto size = static_cast<long>(file.size());
  char* buffer = ogg_sync_buffer(&sync, size);
  if (!buffer) return std::nullopt;
  std::ranges::copy(file, buffer);
  ogg_sync_wrote(&sync, size);

  ogg_page page;
  // Any result but 1 means bytes were skipped or no whole page is left.
  if (ogg_sync_pageout(&sync, &page) != 1) return std::nullopt;
  ogg_stream_state stream;
  ogg_stream_init(&stream, ogg_page_serialno(&page));
  const std::unique_ptr<ogg_stream_state, decltype(&ogg_stream_clear)> clearStream(&stream, ogg_stream_clear);

  do {
    if (ogg_stream_pagein(&stream, &page) != 0) return std::nullopt;
    ogg_packet packet;
    while (const int result = ogg_stream_packetout(&stream, &packet)) {
      if (result < 0) return std::nullopt;
      onPacket({reinterpret_cast<const char*>(packet.packet), static_cast<std::size_t>(packet.bytes)});
    }
    // Only a page marked as the last ends the walk with a value; a file cut short runs out of
    // pages first.
    if (ogg_page_eos(&page)) return ogg_page_granulepos(&page);
  } while (ogg_sync_pageout(&sync, &page) == 1);
  return std::nullopt;
}

}  // namespace skewer
