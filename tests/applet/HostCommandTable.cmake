# The example host through a table of commands on one applet: each name, type and value ends with the
# exit status the table gives (0 done, 1 refused by the applet, 2 refused by the host) and the output it
# names, never with a crash or a sanitizer's report.
#   cmake -DHOST=<korv-host> [-DRUNNER=<emulator>] -DAPPLET=./<library> -P HostCommandTable.cmake
# run in the stage folder; its configuration files are written there and removed.

get_filename_component(applet_name "${APPLET}" NAME_WE)
set(file "host-commands-${applet_name}.tcf")
set(edited "host-commands-${applet_name}-edited.tcf")

# Runs the host with the arguments after the two; fails the test unless it exits with `status` and its
# output matches `pattern`.
function(host_case status pattern)
  execute_process(COMMAND ${RUNNER} ${HOST} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REPLACE "\r" "" all "${out}${err}")
  if(NOT "${result}" STREQUAL "${status}" OR NOT "${all}" MATCHES "${pattern}"
     OR "${all}" MATCHES "Sanitizer|runtime error")
    string(SUBSTRING "${ARGN}" 0 200 shown)
    string(SUBSTRING "${all}" 0 1000 all)
    message(SEND_ERROR "korv-host ${shown}\n  exit ${result}, expected ${status}\n  output: ${all}\n"
      "  expected to match: ${pattern}")
  endif()
endfunction()

# Each parameter in its own type, from its node; a type its node does not take is refused naming both.
host_case(0 "^FG_WIDTH = [0-9]+\n$" get ${APPLET} FG_WIDTH)
host_case(0 "^FG_WIDTH = [0-9]+\n$" get ${APPLET} FG_WIDTH int32)
host_case(2 "FG_WIDTH is a 32-bit unsigned integer \\(uint32 or int32\\); it does not take type string"
  get ${APPLET} FG_WIDTH string)
host_case(2 "FG_WIDTH is .*does not take type double" get ${APPLET} FG_WIDTH double)
host_case(0 "^FG_FORMAT = [0-9]+\n$" get ${APPLET} FG_FORMAT)
host_case(0 "^FG_PROCESSING_GAIN = [0-9.]+\n$" get ${APPLET} FG_PROCESSING_GAIN)
host_case(0 "^FG_PROCESSING_GAIN := 1.5\n$" set ${APPLET} FG_PROCESSING_GAIN 1.5)
host_case(2 "FG_PROCESSING_GAIN is a floating-point number \\(double\\); it does not take type int32"
  set ${APPLET} FG_PROCESSING_GAIN 1 int32)
host_case(0 "^FG_HAP_FILE = '[a-z]+[.]hap'\n$" get ${APPLET} FG_HAP_FILE)
host_case(2 "FG_HAP_FILE is a text \\(string\\); it does not take type uint64" get ${APPLET} FG_HAP_FILE uint64)
host_case(0 "^FG_SYSTEMMONITOR_FPGA_DNA = [0-9]+\n$" get ${APPLET} FG_SYSTEMMONITOR_FPGA_DNA)
host_case(2 "does not take type string" get ${APPLET} FG_SYSTEMMONITOR_FPGA_DNA string)
host_case(2 "FG_SYSTEMMONITOR_CHANNEL_VOLTAGE is a floating-point array of 1 element; the host reads"
  get ${APPLET} FG_SYSTEMMONITOR_CHANNEL_VOLTAGE)
host_case(2 "FG_SYSTEMMONITOR_CHANNEL_STATE is an integer array" set ${APPLET} FG_SYSTEMMONITOR_CHANNEL_STATE 1)
# The runtime's counts have no node: a 32-bit integer, whose cell a text read would take for a pointer.
host_case(0 "^FG_NR_OF_PROCESSES = 1\n$" get ${APPLET} FG_NR_OF_PROCESSES)
host_case(2 "FG_NR_OF_PROCESSES is a 32-bit integer without a description node .*does not take type string"
  get ${APPLET} FG_NR_OF_PROCESSES string)
host_case(2 "unknown type 'float'" get ${APPLET} FG_WIDTH float)

# Names the applet does not know.
string(REPEAT "FG_LONG" 1000 long_name)
foreach(name FG_NO_SUCH_PARAMETER fg_width ${long_name} "FG_WIDTH FG_HEIGHT")
  host_case(1 "Fg_getParameterIdByName.*-2070" get ${APPLET} ${name})
  host_case(1 "Fg_getParameterIdByName.*-2070" set ${APPLET} ${name} 1)
endforeach()
execute_process(COMMAND ${RUNNER} ${HOST} get ${APPLET} "" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(NOT result STREQUAL "1")
  message(SEND_ERROR "korv-host get of an empty name: exit ${result}, expected 1")
endif()

# Values: what no type holds stops in the host, what the parameter's check refuses in the applet.
foreach(value abc 1e3 -1 4294967296 0x10000000000000000 12abc)
  host_case(2 "is not a number of type uint32" set ${APPLET} FG_WIDTH ${value})
endforeach()
host_case(1 "-6000" set ${APPLET} FG_WIDTH -1 int32)
host_case(1 "-6000" set ${APPLET} FG_WIDTH 4294967295)
foreach(value nan inf -inf)
  host_case(1 "writing FG_PROCESSING_GAIN failed: -6000" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
foreach(value 1,5 1e999 0x)
  host_case(2 "is not a number of type double" set ${APPLET} FG_PROCESSING_GAIN ${value})
endforeach()
host_case(1 "writing FG_HAP_FILE failed: -12" set ${APPLET} FG_HAP_FILE other.hap)
string(REPEAT "x" 5000 long_text)
host_case(0 "^FG_LUT_CUSTOM_FILE := x+[.]lut\n$" set ${APPLET} FG_LUT_CUSTOM_FILE ${long_text}.lut)

# A load prints its answer and the named parameters as they stand after it.
file(REMOVE ${file} ${edited})
host_case(0 "^saved " save ${APPLET} ${file})
file(READ ${file} saved)
string(REGEX REPLACE "FG_PROCESSING_GAIN=[^;]*;" "FG_PROCESSING_GAIN=2.5;" changed "${saved}")
file(WRITE ${edited} "${changed}")
host_case(0 "^Fg_loadConfig ${edited}: 0\nFG_PROCESSING_GAIN = 2.5\nFG_WIDTH = [0-9]+\n$"
  load ${APPLET} ${edited} FG_PROCESSING_GAIN FG_WIDTH)
host_case(1 "^Fg_loadConfig ${edited}: 0\nFG_WIDTH = [0-9]+\n.*FG_NO_SUCH_PARAMETER.*-2070"
  load ${APPLET} ${edited} FG_WIDTH FG_NO_SUCH_PARAMETER)
string(REGEX REPLACE "FG_PROCESSING_GAIN=[^;]*;" "" changed "${saved}")
file(WRITE ${edited} "${changed}")
host_case(1 "^Fg_loadConfig ${edited}: -5000 \\(configuration file rejected\\)\nFG_WIDTH = [0-9]+\n$"
  load ${APPLET} ${edited} FG_WIDTH)
file(REMOVE ${file} ${edited})
host_case(1 "Fg_loadConfig ${file}: -2076" load ${APPLET} ${file})

# Commands and their arguments.
host_case(2 "usage: korv-host" frobnicate ${APPLET})
host_case(2 "usage: korv-host" get)
host_case(2 "usage: korv-host" get ${APPLET})
host_case(2 "usage: korv-host" set ${APPLET} FG_WIDTH)
host_case(1 "Fg_getParameterInfoXML.*-2075" xml ${APPLET} 99)
host_case(1 "cannot load" get ./no-such-applet-library FG_WIDTH)
