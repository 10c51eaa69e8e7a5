# `conic solve --format json` on surfaces checked exactly by sympy: problem-book surfaces and one
# of each kind turned by a rational rotation ("book"), a seeded random sweep, and every surface
# of `conic generate` ("generate").
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(part book sweep generate)
  add_test(NAME e2e.surface_oracle.${part}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/surface_oracle.py $<TARGET_FILE:conic> ${part})
  set_tests_properties(e2e.surface_oracle.${part} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endforeach()
