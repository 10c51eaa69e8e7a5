# `conic solve` through pipes: options, exit statuses and messages, hostile input under a memory
# limit, the JSON checked against
# geometry, the LaTeX through pdflatex (skipped without pdflatex, failed without it under CI).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite SolveCliTest SolveHostileInputTest SolveJsonTest SolveLatexTest)
  add_test(NAME e2e.solve.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/solve_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.solve.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
