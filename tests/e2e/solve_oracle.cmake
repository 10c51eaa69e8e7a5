# `conic solve --format json` checked exactly by a computer algebra system (sympy): the chosen
# cases, the problem-book answers and the tasks of `conic generate` as plain tests, a seeded random
# sweep and the lines with large coefficients under the label "sweep".
# Skipped without sympy, failed without it under CI (scripts/deps.sh test installs python3-sympy).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(part plain book generate sweep large)
  add_test(NAME e2e.solve_oracle.${part}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/solve_oracle.py $<TARGET_FILE:conic> ${part})
  set_tests_properties(e2e.solve_oracle.${part} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endforeach()
set_tests_properties(e2e.solve_oracle.sweep e2e.solve_oracle.large PROPERTIES LABELS sweep TIMEOUT 3000)
