# `conic solve` through pipes and a pseudo-terminal: options, exit statuses and messages, a file
# named alone, the prompt, hostile input under a memory limit, the JSON checked against geometry,
# the LaTeX through pdflatex (skipped without pdflatex, failed without it under CI).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite SolveCliTest SolveShellTest SolveHostileInputTest SolveJsonTest SolveReasoningTest SolveLatexTest)
  add_test(NAME e2e.solve.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/solve_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.solve.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
