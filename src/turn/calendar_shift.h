// The release calendar moving on by one month at every month step.
#pragma once

namespace velmora {

// Months 1-30 of Calendar take months 2-31 whole; month 31 is emptied (numbers, genre codes,
// amounts and column values 0, titles blank) but keeps its partner bytes. Guarded ("Update
// Calendar").
void UpdateCalendar();

}  // namespace velmora
