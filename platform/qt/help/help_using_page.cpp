// The help manager's own page on using the help window, shown by Using
// help, by F1 in the help window and by HM_DISPLAY_HELP with no panel.
#include "platform/qt/help/help_window.h"

// Holds the Markdown that HelpWindow::open_page puts in the reading pane for page 0, and for a
// number the library does not hold. It is a raw string, so its line breaks, bars and backquotes
// reach HelpDocument as written, and its key table depends on the GitHub dialect set there. The
// included header declares the array extern, without which a const array would be private to its
// source. Labels and keys named here repeat HELP_BUTTONS and HelpWindow::take_key, so the three
// change together.
const char HELP_USING_PAGE[] = R"(This window shows the program's help, one page at a time. It stays open
beside the program, so you can read while you work.

## Moving around

- **Links** lead to other pages: click one, or press **Tab** until it is
  marked and then **Enter**.
- **Back** (Alt+Left) returns to the page you read before; **Forward**
  (Alt+Right) goes the other way again.
- **Contents** lists every page in the order of a book. Choose one with the
  arrow keys and press **Enter**.
- **Index** lists every page by its title, from A to Z. Type a word into the
  box above the list to see only the pages whose titles hold it; **Down**
  moves into the list, **Enter** opens the page.

## Other buttons

- **Keys help** lists the keys of the program.
- **Using help** shows this page. **F1** shows it too, while you are in this
  window.

## Keys of this window

| Key | What it does |
|---|---|
| Esc | closes the window; the program goes on where you left it |
| Alt+Left, Alt+Right | back and forward |
| Alt+B, Alt+F, Alt+C, Alt+I, Alt+K, Alt+U | the buttons Back, Forward, Contents, Index, Keys help and Using help |
| Tab, Shift+Tab | from one part of the window to the next |
| Page Up, Page Down | scroll the page |

In the program, **F1** shows the help for whatever you are doing: the window,
the menu item that is marked, or the dialog you are in.
)";
