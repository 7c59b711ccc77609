cmake_minimum_required(VERSION 3.25)
# Fails when code outside a window reaches into that window's controls: a variable
# of a window's type (a class deriving QWidget, QDialog or QMainWindow) followed by
# a member named as controls are (txt..., cmd..., lbl..., mshflex..., Label1, ...),
# or a child found by name in another object (x.findChild<...>). A window's own
# files (its header and the files defining its members) may use its controls.
# Windows hand values over and emit signals instead.
# Run as: cmake -DSOURCE_ROOT=<folder of sources> -P CheckWindowControls.cmake
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "SOURCE_ROOT is not set")
endif()

set(id "[A-Za-z_][A-Za-z0-9_]*")
set(space "[ \t\n]*")
# Control names: a lower-case kind and a capital (txtId, mshflexList, tabSSTab1), or
# the default names of an unnamed control (Command1, Label3, Picture1).
set(control "((txt|cmd|lbl|opt|chk|cbo|lst|lvw|mshflex|grd|fra|fme|tab|dtp|msk|tvw|mnu)[A-Z]|(Command|Label|Picture|Image|Frame|Text|Option|Check|Combo|List|Shape|Toolbar|DTPicker)[0-9A-Z])[A-Za-z0-9_]*")

file(GLOB_RECURSE sources ${SOURCE_ROOT}/*.h ${SOURCE_ROOT}/*.cpp)
set(headers)
foreach(source ${sources})
  file(READ ${source} code)
  # Without line comments; a leading line break lets a pattern start at any line.
  string(REGEX REPLACE "//[^\n]*" "" code "\n${code}")
  # Semicolons and square brackets would upset the lists below.
  string(REPLACE ";" "@" code "${code}")
  string(REPLACE "[" "{" code "${code}")
  string(REPLACE "]" "}" code "${code}")
  set_property(GLOBAL PROPERTY "code:${source}" "${code}")
endforeach()

function(code_of source out)
  get_property(code GLOBAL PROPERTY "code:${source}")
  set(${out} "${code}" PARENT_SCOPE)
endfunction()

# The window classes: QWidget, QDialog and QMainWindow, and every class of the tree
# that derives from one of them (its first base).
set(windows QWidget QDialog QMainWindow)
set(derived)
foreach(source ${sources})
  code_of(${source} code)
  string(REGEX MATCHALL "(class|struct)[ \t]+${id}${space}(final${space})?:${space}public[ \t\n]+[A-Za-z_:]+" found "${code}")
  foreach(declaration ${found})
    string(REGEX REPLACE "^(class|struct)[ \t]+(${id}).*public[ \t\n]+([A-Za-z_:]+)$" "\\2 \\3" pair "${declaration}")
    string(REPLACE " " ";" pair "${pair}")
    list(GET pair 1 base)
    string(REGEX REPLACE "^.*::" "" base "${base}")
    list(GET pair 0 name)
    list(APPEND derived "${name}:${base}")
  endforeach()
endforeach()
set(grown TRUE)
while(grown)
  set(grown FALSE)
  foreach(pair ${derived})
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 base)
    if(base IN_LIST windows AND NOT name IN_LIST windows)
      list(APPEND windows ${name})
      set(grown TRUE)
    endif()
  endforeach()
endwhile()
# The Qt classes themselves have no controls of ours.
set(classes ${windows})
list(REMOVE_ITEM classes QWidget QDialog QMainWindow)

# The window classes a piece of code names at all.
function(windows_in code out)
  set(named)
  foreach(window ${classes})
    string(FIND "${code}" "${window}" at)
    if(NOT at EQUAL -1)
      list(APPEND named ${window})
    endif()
  endforeach()
  set(${out} ${named} PARENT_SCOPE)
endfunction()

# The window-typed names a piece of code declares, as "name:Window" pairs: locals and
# parameters (Window& w, Window* w, Window w(...), auto* w = new Window(...), casts,
# unique_ptr<Window> w) or, with members_only, pointer members (Window* w;).
function(window_names code members_only out)
  set(pairs)
  windows_in("${code}" named)
  foreach(window ${named})
    if(members_only)
      set(patterns "\n[ \t]*${window}[ \t]*\\*[ \t]*${id}[ \t]*(=[ \t]*nullptr[ \t]*)?@")
      set(names "^.*\\*[ \t]*(${id}).*$")
    else()
      set(patterns
          "[^A-Za-z0-9_:]${window}[ \t]*(const[ \t]*)?[&*][ \t]*(const[ \t]+)?${id}[ \t]*[=@,)({]"
          "[^A-Za-z0-9_:<]${window}[ \t]+${id}[ \t]*[({@]"
          "auto[ \t]*[&*]?[ \t]*${id}[ \t]*=[ \t]*(new[ \t]+|[a-z_]*cast<)([A-Za-z_]+::)*${window}[^A-Za-z0-9_]"
          "_ptr<([A-Za-z_]+::)*${window}>[ \t]*${id}")
      set(names
          "^.*[&*][ \t]*(${id})[ \t]*.$"
          "^.${window}[ \t]+(${id}).*$"
          "^auto[ \t]*[&*]?[ \t]*(${id}).*$"
          "^.*>[ \t]*(${id})$")
    endif()
    foreach(pattern ${patterns})
      list(POP_FRONT names name_of)
      string(REGEX MATCHALL "${pattern}" found "${code}")
      foreach(declaration ${found})
        string(REGEX REPLACE "const[ \t]+" "" declaration "${declaration}")
        string(REGEX REPLACE "${name_of}" "\\1" name "${declaration}")
        list(APPEND pairs "${name}:${window}")
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${pairs} PARENT_SCOPE)
endfunction()

# Pointer members of a window type anywhere (the context's ChartWindow, ...).
set(members)
foreach(source ${sources})
  if(source MATCHES "\\.h$")
    code_of(${source} code)
    window_names("${code}" TRUE found)
    list(APPEND members ${found})
  endif()
endforeach()

set(violations)
foreach(source ${sources})
  code_of(${source} code)
  file(RELATIVE_PATH where ${SOURCE_ROOT} ${source})
  # The windows this file belongs to: it declares the class or defines its members.
  set(own)
  windows_in("${code}" named)
  foreach(window ${named})
    if(code MATCHES "(class|struct)[ \t]+${window}${space}(final${space})?:" OR
       code MATCHES "\n([^ \t\n#][^\n]*[^A-Za-z0-9_:])?${window}::~?${id}[ \t]*\\(")
      list(APPEND own ${window})
    endif()
  endforeach()
  window_names("${code}" FALSE locals)
  foreach(pair ${locals} ${members})
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 name)
    list(GET pair 1 window)
    if(window IN_LIST own OR name STREQUAL "this")
      continue()
    endif()
    string(REGEX MATCHALL "[^A-Za-z0-9_]${name}[ \t]*(\\.|->)[ \t\n]*${control}[ \t]*[^ \t(A-Za-z0-9_]" found
           "${code}")
    foreach(use ${found})
      string(REGEX REPLACE "^.(.*).$" "\\1" use "${use}")
      list(APPEND violations "${where}: ${use} (a control of ${window})")
    endforeach()
  endforeach()
  # A child looked up by name in another object.
  string(REGEX MATCHALL "[A-Za-z0-9_)>]+[ \t]*(\\.|->)[ \t\n]*findChild(ren)?[ \t]*<" found "${code}")
  foreach(use ${found})
    if(NOT use MATCHES "^this[ \t]*->")
      list(APPEND violations "${where}: ${use}...> (another object's child by name)")
    endif()
  endforeach()
endforeach()

if(violations)
  list(REMOVE_DUPLICATES violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "A window's controls set or read from outside it:\n  ${text}")
endif()
message(STATUS "No window reaches into another's controls")
