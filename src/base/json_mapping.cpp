/*
 * Widens floats by way of their decimal text, and puts one step of the path before an error's
 * message.
 */
#include "base/json_mapping.h"

#include <fmt/core.h>

#include "base/text.h"

namespace skewer::json_mapping {

double Widen(float value) { return ParseNumber<double>(fmt::format("{}", value)).value_or(value); }

void RethrowWithin(std::string_view step, const JsonError& error) {
  throw JsonError(fmt::format("{}: {}", step, error.what()));
}

}  // namespace skewer::json_mapping
