// News writers for the owners' own events.
#include "events/news_owner_writers.h"

#include "core/dictionary.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "events/news_file.h"
#include "events/news_types.h"

namespace velmora {

namespace {

// Dictionary text n, a blank and the amount as money.
std::string AmountLine(int textNo, Money amount) {
    return GetDictText(textNo) + " " + FormatMoney(amount);
}

}  // namespace

void WriteNewsTransferToStudio(Money amount) {
    ClearNewsRec();
    CurNews.Headline = GetPlayerFullName();
    CurNews.Line3 = GetDictText(1309);
    CurNews.Line4 = AmountLine(1310, amount);
    SetNewsType(69);
    WriteNewsRec();
}

}  // namespace velmora
