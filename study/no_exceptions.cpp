// Where exceptions are off, Boost calls these instead of throwing. The study
// never divides by zero nor reads a malformed number, so reaching one is a
// fault of the program: it stops rather than go on with a wrong value.
#include <boost/config.hpp>

#if defined(BOOST_NO_EXCEPTIONS)
#include <cstdlib>
#include <exception>

#include <boost/throw_exception.hpp>

namespace boost {

void throw_exception(const std::exception&) { std::abort(); }
void throw_exception(const std::exception&, const boost::source_location&) { std::abort(); }

}  // namespace boost
#endif
