// The default look of a credit type's text elements: font, size, colour, style, shadow and
// draw order.
#pragma once

namespace velmora {

// Gives the eleven text elements of credit type t (1-35) their default look in CreditsDesign:
// the main font, the type's sizes (with CreditsFontOffset), white, plain, at (0, 0), no
// highlight or shadow distance, draw order e; type 1 shadows its second and third lines and
// type 14's title is bold. Texts, colours of highlight and shadow and all else stay. Any
// other t changes nothing.
void SetCreditTypeDefaults(int t);

}  // namespace velmora
