# The help test looks at the collection the build puts into the help folder.
if(TARGET velin_help)
  add_dependencies(${TEST_NAME} velin_help)
  target_compile_definitions(${TEST_NAME} PRIVATE VELIN_HELP_COLLECTION)
endif()

# The collection's start and home pages are read through the toolkit's help engine.
find_package(Qt5 COMPONENTS Help QUIET)
if(TARGET Qt5::Help)
  target_link_libraries(${TEST_NAME} PRIVATE Qt5::Help)
  target_compile_definitions(${TEST_NAME} PRIVATE VELIN_QT_HELP)
endif()

# Its stand-in help viewer beside the test programs would answer the other tests' F1.
set_tests_properties(${TEST_NAME} PROPERTIES RESOURCE_LOCK velin_help_viewer)
