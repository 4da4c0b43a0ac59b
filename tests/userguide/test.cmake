# The guide's pages where the program of the build tree finds them.
add_dependencies(${TEST_NAME} velin_help_pages)
# tst_helpupdate puts a stand-in help viewer beside the test programs while it runs.
set_tests_properties(${TEST_NAME} PROPERTIES RESOURCE_LOCK velin_help_viewer)
