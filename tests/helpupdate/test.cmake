# The help test looks at the collection the build puts into the help folder.
if(TARGET velin_help)
  add_dependencies(${TEST_NAME} velin_help)
  target_compile_definitions(${TEST_NAME} PRIVATE VELIN_HELP_COLLECTION)
endif()
