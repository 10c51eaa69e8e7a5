// The line editor's library (libedit), loaded at run time only when a terminal's answers are to
// be edited: linked, it maps libedit with libtinfo, libbsd and libmd into every run and binds
// their symbols before main, which the piped and headless runs (--png, the subcommands) would
// pay for without ever editing a line. The table holds the functions the editor calls, with
// their declared types.
#pragma once

#include <histedit.h>

#include "platform/native/runtime_library.h"

namespace conic {

// The names the library exports: histedit.h makes el_wdeletestr a macro for el_deletestr.
#define CONIC_EDIT_FUNCTIONS(X) \
  X(el_cursor)                  \
  X(el_deletestr)               \
  X(el_end)                     \
  X(el_init_fd)                 \
  X(el_wget)                    \
  X(el_wgets)                   \
  X(el_wline)                   \
  X(el_wset)                    \
  X(history_w)                  \
  X(history_wend)               \
  X(history_winit)

struct EditLibrary {
  CONIC_EDIT_FUNCTIONS(CONIC_TABLE_MEMBER)
};

// The library with every function of the table, loaded on the first call and kept for the rest
// of the process; null when libedit.so.2 cannot be loaded or lacks one of them.
const EditLibrary* LoadEditLibrary();

}  // namespace conic
