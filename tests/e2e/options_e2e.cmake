# The dialogue program's options: --png=FILE, a --png path refused at start, --help's language,
# a mistyped command; the one command line of solve, figure and generate.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME e2e.options.Options
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/options_e2e.py $<TARGET_FILE:conic>)
set_tests_properties(e2e.options.Options PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
