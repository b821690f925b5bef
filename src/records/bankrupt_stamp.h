// The red "Bankrupt" stamp laid over a report of a bankrupt studio.
#pragma once

namespace velmora {

// Stamps "Bankrupt" in red on mb(0), in the amount font, centred in the band of the current
// reports page (CurPage 2-5: the statement, the cash report, the box-office report, the
// personal assets); any other page gets nothing. Call it right after the page's items are
// drawn. The panel's font is restored; its fore colour stays red and its persistent drawing
// stays on, so the stamp survives a repaint.
void DrawBankruptStamp();

}  // namespace velmora
