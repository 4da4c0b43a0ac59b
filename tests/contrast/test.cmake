# Once more on a dark desktop at a scale of 2 (the plain run is 1x).
get_property(contrast_env TEST ${TEST_NAME} PROPERTY ENVIRONMENT)
add_test(NAME ${TEST_NAME}_200 COMMAND ${TEST_NAME})
set_tests_properties(${TEST_NAME}_200 PROPERTIES TIMEOUT 600 ENVIRONMENT "${contrast_env};QT_SCALE_FACTOR=2")
