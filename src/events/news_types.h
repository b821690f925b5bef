// The trade paper's news types: for each type code the writer that composes it, the
// prominence and finance flag it is stored with, and the page the paper shows it on.
#pragma once

namespace velmora {

// How the paper shows an item: as an ordinary page or on one of its special pages.
enum class NewsPage { Ordinary, BoxOffice, TopTen, Awards, Cast, Sensation };

struct NewsTypeInfo {
    int Type;
    int Prominence;    // as stored: 1 ordinary, 2 and 3 obituaries, 4 and up prominent
    bool FinanceFlag;  // stored with FinanceFlag -1
    NewsPage Page;
    // The news writer that composes the item; empty where the event's own procedure composes
    // it, or where no event of the game writes the type.
    const char* Writer;
};

// The entry of a type code; nullptr for a code outside the table.
const NewsTypeInfo* FindNewsType(int type);
// Gives CurNews its type and, for a type of the table, its prominence and finance flag.
// Sub-type and slots stay with the caller.
void SetNewsType(int type);

}  // namespace velmora
