// The forms layer: windows (forms::Form), controls, message boxes and the Enter-key chain.
//
// A window is written like this:
//
//   class Entry : public forms::Form {
//   public:
//       Entry();                        // creates the controls, names them, connects handlers
//   protected:
//       void Form_Load() override;      // first show
//       void Form_Resize() override;
//   private:
//       void Combo1_Click();
//       void Text1_KeyPress(int &KeyAscii);
//       forms::Frame *fmMain;
//       forms::ComboBox *Combo1;
//       forms::TextBox *Text1;
//       forms::CommandButton *Command1;
//       forms::ListView *ls1;
//       struct State { QString dcd; int row = -1; };   // outlives close and reopen
//       State &st() { return forms::state<State>(); }
//   };
//
//   Entry::Entry() : Form(QStringLiteral("Entry")) {
//       fmMain = new forms::Frame(this, "fmMain");
//       Combo1 = new forms::ComboBox(fmMain, "Combo1");
//       on(Combo1, &forms::ComboBox::Click, &Entry::Combo1_Click);
//       on(Text1, &forms::TextBox::KeyPress, &Entry::Text1_KeyPress);
//   }
//
//   forms::show<Entry>();               // default instance: created, loaded, shown; or raised
//
// Handlers connected with on() run guarded: a db::Error or other exception they throw is shown
// in a message box with its own text, and the window stays usable.
#pragma once

#include "platform/forms/controls.h"
#include "platform/forms/enterchain.h"
#include "platform/forms/form.h"
#include "platform/forms/listview.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/refusal.h"
#include "platform/forms/scaffold.h"
