/*
 * Owns exactly one crypt process at a time and keeps the stored type in step with it. A pointer
 * taken from cryptProcess() dies with the next setCryptType() call, even one that selects the same
 * type.
 */
#include "logger/CryptService.h"

#include "logger/NoneCryptProcess.h"
#include "logger/XorCryptProcess.h"

CryptService::CryptService()
    : m_CryptProcess(new NoneCryptProcess)
    , m_CryptType(NoCrypt)
{
}

CryptService::~CryptService()
{
    delete m_CryptProcess;
}

void CryptService::setCryptType(CryptType type)
{
    delete m_CryptProcess;
    if (type == XorCrypt) {
        m_CryptProcess = new XorCryptProcess;
        m_CryptType = XorCrypt;
    } else {
        m_CryptProcess = new NoneCryptProcess;
        m_CryptType = NoCrypt;
    }
}

CryptService::CryptType CryptService::cryptType() const
{
    return m_CryptType;
}

CryptProcessInterface *CryptService::cryptProcess() const
{
    return m_CryptProcess;
}
