# cmake -DCALC=tarvolin-calc -DCTY=cty.dat -DOUTPUT=Dx.dat -DLOG=file -P MakeStarter.cmake
# Writes the starter prefix database; the converter's notes go to LOG, not to the build's output.
get_filename_component(directory ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${directory})
execute_process(COMMAND ${CALC} import-cty --force ${CTY} ${OUTPUT}
                OUTPUT_QUIET ERROR_FILE ${LOG} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(READ ${LOG} notes)
  message(FATAL_ERROR "tarvolin-calc import-cty failed (${status}):\n${notes}")
endif()
