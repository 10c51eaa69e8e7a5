# `conic check` through pipes: messages and exit statuses, a student's answer, batches as JSON
# Lines and CSV, a class graded by the key of `conic generate`, and the property that the
# answer read off `conic solve` is right and a spoilt one is not.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
foreach(suite CheckCliTest CheckAnswerTest CheckBatchTest CheckClassTest CheckPropertyTest)
  add_test(NAME e2e.check.${suite}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_e2e.py $<TARGET_FILE:conic> ${suite})
  set_tests_properties(e2e.check.${suite} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77)
endforeach()
