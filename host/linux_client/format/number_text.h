#pragma once

#include <QString>

// Fixed-point number texts as printf's "%.Nf" writes them in the C locale, built in a 64-byte
// stack buffer. Qt sets the process locale from the environment, so printf itself would print
// a decimal comma under many locales.
namespace kavo::host::linux_client {

// "<number> <unit>".
QString NumberAndUnit(double value, int decimals, const char* unit);
// "<number><suffix>", as in "12.5%".
QString NumberWithSuffix(double value, int decimals, const char* suffix);

}  // namespace kavo::host::linux_client
