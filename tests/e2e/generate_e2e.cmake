# `conic generate` through pipes: options, exit statuses and messages, the same bytes from the
# same seed, the JSON checked against `conic solve`, the LaTeX through pdflatex (skipped without
# pdflatex, failed without it under CI).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite GenerateCliTest GenerateJsonTest GenerateLatexTest)
  add_test(NAME e2e.generate.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/generate_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.generate.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
