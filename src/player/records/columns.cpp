/*
 * Carries the parts of the two-way column exchange that need no template: fallbacks, currency
 * amounts, nested maps, the columns common to records and the choice of the row to read. Each step
 * asks the Columns object whether it is reading, so a record's single list works in both
 * directions. Bad input leaves by JsonError, which ReadColumns relies on to keep the old record.
 */
#include "player/records/columns.h"

#include <fmt/core.h>

#include <limits>

#include "base/text.h"
#include "player/wallet.h"

namespace skewer {

void Columns::Optional(const char* name, int& field, int fallback) {
  // A write never counts as missing, so the fallback cannot replace a value that is about to be
  // saved.
  if (IsMissing(name)) field = fallback;
  Optional(name, field);
}

void Columns::Amount(const char* name, double& field) {
  if (!IsReading()) {
    m_target->Add(name, AmountToText(field));
  } else if (m_row->Has(name)) {
    // Exact to the hundredth; an older save may hold the noise of a float that was on the way. What no wallet holds
    // is no amount that the game saved.
    const double amount = m_row->Has(name, "S") || m_row->Has(name, "N") ? m_row->Double(name) : 0;
    if (!wallet::IsHoldable(amount)) throw JsonError(fmt::format("column \"{}\" is past what the wallet holds", name));
    field = wallet::ToHundredth(amount);
  }
}

void Columns::Map(const char* name, const std::function<void(Columns&)>& listInner) {
  BackendParam param;
  Columns inner = IsReading() ? Columns(m_row->Map(name)) : Columns(param);
  listInner(inner);
  if (!IsReading()) m_target->Add(name, param);
}

std::string AmountToText(double amount) {
  constexpr int kMostDecimals = std::numeric_limits<double>::max_digits10 - 1;
  std::string text;
  // Stops at the first text that reads back the same: 1234.56 needs six decimals, while 12345678.9
  // goes on to eight, as 1.23456789E+07. Sixteen decimals are 17 significant digits, enough for
  // any finite double.
  for (int decimals = 6; decimals <= kMostDecimals && ParseNumber<double>(text) != amount; ++decimals) {
    text = fmt::format("{:.{}E}", amount, decimals);
  }
  const std::size_t exponent = text.find('E');
  // The literal's size counts its closing null, so the limit is 5: "E+02" has four characters and
  // becomes "E+002", while "E+100" stays.
  if (exponent != text.npos && text.size() - exponent < std::size("E+00")) text.insert(exponent + 2, "0");
  return text;
}

void ListCommonColumns(Columns& columns, BackEndData& record) {
  if (columns.IsReading() || !record.lastTransactionId.empty()) {
    columns.Optional("lastTransactionId", record.lastTransactionId);
  }
}

BackendRow FirstRow(const Json& rows) {
  if (rows.AsArray().empty() || !rows.AsArray().front().IsObject()) throw JsonError("expected a row");
  return BackendRow(rows.AsArray().front());
}

}  // namespace skewer
