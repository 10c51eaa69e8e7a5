# Every point and line of the text, Markdown and LaTeX solutions read back with a reader of the
# test's own (python3-sympy) and held to the JSON's exact values, over the issue's cases and a
# seeded random sweep. Skipped without sympy, failed without it under CI.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
add_test(NAME e2e.solve_readback
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/solve_readback.py $<TARGET_FILE:conic> 300)
set_tests_properties(e2e.solve_readback PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
